# The study core: the study file, the sampler, parameters and methods, the summary.
torven_test(study_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/sampler_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/study_entry_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/study_file_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/study_file_text_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/study_graphs_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/study_plan_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/study_summary_test.cpp
  LIBS torven_study torven_study_runner)

# torven-study as a process, against torven-run.
torven_test(study_tool_tests
  SOURCES ${CMAKE_SOURCE_DIR}/tests/tools/torven_study_end_to_end_test.cpp
  LIBS torven_cli torven_study
  INCLUDES ${CMAKE_SOURCE_DIR}/tests/tools
  DEFINES TORVEN_FAKE_ENGINE_DIR="${FAKE_ENGINE_DIR}"
  NEEDS Torven2015_DLL torven-run torven-study torven_fake_engine)

# A study through Slurm on a one-node cluster started for the test equals the
# local run; skipped, saying why, only where Slurm cannot start.
add_test(NAME study_on_slurm_equals_local_run
  COMMAND ${CMAKE_SOURCE_DIR}/tests/tools/study_slurm_test.sh ${CMAKE_BINARY_DIR}/bin ${CMAKE_SOURCE_DIR}/examples
          $<TARGET_FILE:cluster_study_tests>)
set_tests_properties(study_on_slurm_equals_local_run PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 600)

# The study runner with the engine, in this process's workers, and the
# answer of a finished study.
torven_test(study_runner_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/study_answer_test.cpp ${CMAKE_CURRENT_LIST_DIR}/study_runner_test.cpp
  LIBS torven_study_runner
  NEEDS Torven2015_DLL torven-run torven-analysis-worker)

# A study through Slurm as the study window runs it. The cases without a
# cluster run here; study_slurm_test.sh runs the SlurmCluster ones on the
# cluster it starts.
add_executable(cluster_study_tests ${CMAKE_CURRENT_LIST_DIR}/cluster_study_test.cpp)
target_link_libraries(cluster_study_tests PRIVATE torven_study_cluster GTest::gtest_main)
target_compile_definitions(cluster_study_tests PRIVATE
  TORVEN_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
  TORVEN_BIN_DIR="${CMAKE_BINARY_DIR}/bin")
add_dependencies(cluster_study_tests Torven2015_DLL torven-study)
add_test(NAME cluster_study_without_slurm COMMAND cluster_study_tests --gtest_filter=-SlurmCluster.*)
